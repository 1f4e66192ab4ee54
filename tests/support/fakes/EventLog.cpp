// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventLog.h"

#include <algorithm>

#include "common/Gb18030.h"

namespace glossimo::test {

// Decodes the GB18030 bytes with the program's own decoder and returns the result as UTF-8.
std::string Utf8(std::string_view gbk) {
    return DecodeGb18030(gbk).toStdString();
}

std::vector<std::string> EventLog::Only(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> matching;
    for (const std::string& event : events_) {
        // substr stops at the event's end, so an event shorter than a prefix never matches it. An
        // event that matches several prefixes is still added once.
        const bool wanted = std::any_of(prefixes.begin(), prefixes.end(), [&](auto prefix) {
            return std::string_view(event).substr(0, prefix.size()) == prefix;
        });
        if (wanted) matching.push_back(event);
    }
    return matching;
}

bool EventLog::Contains(std::string_view event) const {
    // Only a whole event matches; a prefix of one does not.
    return std::find(events_.begin(), events_.end(), event) != events_.end();
}

}  // namespace glossimo::test
