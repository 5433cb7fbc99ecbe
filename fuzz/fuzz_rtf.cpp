// The RTF reader on any bytes; a document it reads is written and read again.
#include "FuzzSupport.h"

#include "platform/Rtf.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzkit::init();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::rtf::Document doc;
    QString error;
    if (!platform::rtf::read(bytes, doc, &error))
        return 0;
    doc.normalize();
    const QByteArray again = platform::rtf::write(doc);
    platform::rtf::Document back;
    if (!platform::rtf::read(again, back, &error))
        std::abort(); // our own file must read back
    return 0;
}
