#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace zorvik::testing {

// A minisign key pair made by the real minisign tool in a folder of the test's, to sign files the
// way the maker signs setups.
class MinisignKeys {
public:
    static bool toolAvailable() { return !QStandardPaths::findExecutable(tool()).isEmpty(); }
    // Why a signature test cannot go on without it: such a test fails, it is never skipped.
    static constexpr char kToolMissing[] =
        "minisign is missing: scripts/install-deps.sh installs it";

    // Makes an unencrypted key pair in `folder`, named after `name`.
    MinisignKeys(const QString& folder, const QString& name)
        : m_publicKeyFile(folder + QLatin1Char('/') + name + QStringLiteral(".pub"))
        , m_secretKeyFile(folder + QLatin1Char('/') + name + QStringLiteral(".key"))
    {
        m_ok = run({QStringLiteral("-G"), QStringLiteral("-f"), QStringLiteral("-W"),
                    QStringLiteral("-p"), m_publicKeyFile, QStringLiteral("-s"), m_secretKeyFile});
        QFile file(m_publicKeyFile);
        if (m_ok && file.open(QIODevice::ReadOnly)) {
            // Line 1 is the untrusted comment, line 2 the key in base64.
            const QList<QByteArray> lines = file.readAll().split('\n');
            if (lines.size() >= 2)
                m_publicKey = QString::fromLatin1(lines[1].trimmed());
        }
    }

    bool ok() const { return m_ok && !m_publicKey.isEmpty(); }
    QString publicKey() const { return m_publicKey; }

    enum class Form { Prehashed, Legacy };

    // Signs `file` into `signatureFile` (default: beside it, ".minisig" added). A trusted comment,
    // when given, replaces minisign's own "timestamp:... file:NAME ...".
    bool sign(const QString& file, Form form = Form::Prehashed, QString signatureFile = {},
              const QString& trustedComment = {}) const
    {
        if (signatureFile.isEmpty())
            signatureFile = file + QStringLiteral(".minisig");
        QStringList arguments{
            QStringLiteral("-S"), QStringLiteral("-s"), m_secretKeyFile, QStringLiteral("-m"), file,
            QStringLiteral("-x"), signatureFile};
        if (form == Form::Legacy)
            arguments << QStringLiteral("-l");
        if (!trustedComment.isEmpty())
            arguments << QStringLiteral("-t") << trustedComment;
        return run(arguments);
    }

    // The trusted comment the maker's script writes: the file's name and the release's version.
    static QString releaseComment(const QString& fileName, const QString& version)
    {
        return QStringLiteral("timestamp:1781000000\tfile:") + fileName +
               QStringLiteral("\tversion:") + version;
    }

    // Signs `file` as the maker's script does, for the release `version`.
    bool signRelease(const QString& file, const QString& version, Form form = Form::Prehashed) const
    {
        return sign(file, form, {}, releaseComment(QFileInfo(file).fileName(), version));
    }

private:
    static QString tool() { return QStringLiteral("minisign"); }

    static bool run(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool(), arguments);
        process.closeWriteChannel();
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QString m_publicKeyFile;
    QString m_secretKeyFile;
    QString m_publicKey;
    bool m_ok = false;
};

} // namespace zorvik::testing
