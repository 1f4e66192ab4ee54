// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes from a file turned into text for the window and into file names, and back.
#include "FuzzCheck.h"
#include "common/Gb18030.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    using namespace glossimo;
    using fuzz::Require;
    const std::string_view bytes = fuzz::InputBytes(data, size);
    const QString text = DecodeGb18030(bytes);
    Require(text.isEmpty() == bytes.empty(), "no bytes are dropped without a trace");
    if (!IsCleanGbk(bytes)) return 0;
    Require(EncodeGb18030(text) == bytes, "clean GBK converts back exactly");
    Require(Utf8ToGb18030(text.toStdString()) == bytes, "the UTF-8 form converts back exactly");
    return 0;
}
