#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/logged_exceptions.h"
#include "support/test_game.h"

namespace vrillo {

/// The fixture for tests of the real game; see `TestGame`. A logged exception fails the test unless the test takes it.
/// The log is quiet unless VRILLO_TEST_LOG is set.
class GameTest : public testing::Test, protected LoggedExceptions, protected TestGame {};

}  // namespace vrillo
