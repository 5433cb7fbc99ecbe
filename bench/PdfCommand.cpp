// kelvora_bench pdf: one table of the print-and-export window printed into a PDF file, as a school office
// meets the window on first use (see PdfCommand.h, which holds the command so that tests share it).
#include "PdfCommand.h"
