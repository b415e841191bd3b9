// The test programs' precompiled header: the library one and the test framework.
#pragma once
#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
