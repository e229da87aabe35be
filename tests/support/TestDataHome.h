#pragma once

#include <QTemporaryDir>

#include <cstdlib>

// For the whole test run the program's data folder lies in a temporary folder, on every system:
// a test that sets up no folder of its own still never reads or changes the user's data.
class TestDataHome
{
public:
    TestDataHome()
    {
        if (!m_dir.isValid())
            std::abort();
        qputenv("VARDELO_CONFIG_HOME", m_dir.path().toUtf8());
    }

private:
    QTemporaryDir m_dir;
};
