// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace glossimo::test {

// A file's GBK (GB18030) bytes as UTF-8, so that a test compares what the file holds with the
// text the player sees.
std::string Utf8(std::string_view gbk);

// The effects of the game in the order they happened, one short string each, shared by all
// fakes: "sound:SndMatch", "info:<text>", "box:info:<text>", "cell:5:hidden:normal:word", ...
class EventLog {
  public:
    void Add(std::string event) { events_.push_back(std::move(event)); }
    void Clear() { events_.clear(); }
    const std::vector<std::string>& All() const { return events_; }
    // The events that start with one of the prefixes, in order.
    std::vector<std::string> Only(std::initializer_list<std::string_view> prefixes) const;
    bool Contains(std::string_view event) const;

  private:
    std::vector<std::string> events_;
};

}  // namespace glossimo::test
