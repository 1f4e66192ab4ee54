// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace glossimo::test {

// Names each case of a table test after its row's `name` (letters, digits and underscores, as
// test names allow):
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, testing::ValuesIn(kRows), RowName());
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace glossimo::test
