// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

namespace glossimo::test {

// Tests that need a sound output device: skipped where there is none, so that a developer
// without a sound server is not held up. scripts/test always starts one.
class OutputDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            GTEST_SKIP() << "no sound output device; scripts/test starts a private sound server";
        }
    }
};

}  // namespace glossimo::test
