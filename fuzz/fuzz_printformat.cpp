// The print-format file of the side-file folder on any bytes; what was read is written again.
#include "FuzzSupport.h"

#include "output/state/PrintFormatSettings.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::resetTo(fuzzkit::Stage::Nothing);
    const QString path = output::printSettingsFilePath();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    output::fillPrintSettingDefaults(10);
    output::readPrintSettingsFile();
    output::writePrintSettingsFile(output::PrintSettingsWriter::PrintWindow);
    return 0;
}
