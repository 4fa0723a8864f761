#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>

namespace zorvik::testing {

// Gives the test process temporary, data and cache folders of its own, inside the temporary
// folder it was started with (CTest names one per test), and removes them at its end. So two runs
// of the same tests at one time, even from one build folder, never share an exchange file or a
// staging folder. The programs a test starts inherit the folders.
class TestScratch {
public:
    TestScratch()
    {
        if (!m_root.isValid())
            qFatal("no scratch folder: %s", qPrintable(m_root.errorString()));
        for (const char* name : {"TMPDIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString folder = m_root.filePath(QString::fromLatin1(name).toLower());
            if (!QDir().mkpath(folder))
                qFatal("cannot make %s", qPrintable(folder));
            qputenv(name, QFile::encodeName(folder));
        }
    }
    TestScratch(const TestScratch&) = delete;
    TestScratch& operator=(const TestScratch&) = delete;

private:
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/zorvik-test-XXXXXX")};
};

} // namespace zorvik::testing
