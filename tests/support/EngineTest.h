#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Harness.h"

/// A test on a harness. An error in the log that the test did not allow fails it.
template <class Base>
class HarnessTest : public testing::Test, public Base {
protected:
    void TearDown() override {
        this->Shutdown();
        EXPECT_THAT(this->UnexpectedErrors(), testing::IsEmpty());
    }
};

/// A running engine with an empty scene and nothing of the game.
class EngineTest : public HarnessTest<Harness> {
protected:
    void SetUp() override { Launch(); }
};
