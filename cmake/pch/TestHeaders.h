// Precompiled for the test programs (scripts/test's build only): GoogleTest, Qt Test and the Qt
// classes most tests include.
#pragma once

#include "QtWidgetsHeaders.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
