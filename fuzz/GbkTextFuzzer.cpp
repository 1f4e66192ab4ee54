// Bytes from a file turned into text for the window and into file names, and back.
#include "FuzzCheck.h"
#include "common/Gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    using fuzz::Require;
    const std::string_view bytes = fuzz::InputBytes(data, size);
    const QString text = GbkToUnicode(bytes);
    Require(text.isEmpty() == bytes.empty(), "no bytes are dropped without a trace");
    Require(GbkFileName(bytes).empty() == bytes.empty(), "every name gives a file name");
    if (!IsCleanGbk(bytes)) return 0;
    Require(UnicodeToGbk(text) == bytes, "clean GBK converts back exactly");
    Require(Utf8ToGbk(text.toStdString()) == bytes, "the UTF-8 form converts back exactly");
    return 0;
}
