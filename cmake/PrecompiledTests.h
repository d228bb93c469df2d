// The test suites' common headers, compiled once per suite.
#pragma once
#include "cmake/Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
