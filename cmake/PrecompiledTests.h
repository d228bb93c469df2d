// The test suites' common headers, compiled once for all of them.
#pragma once
#include "cmake/Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
