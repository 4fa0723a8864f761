#pragma once

#include <QString>
#include <QStringList>

namespace zorvik {

// The checker's work: ask the update server at `serverHost` once and leave its answer in the
// exchange file. The checker has no window and never speaks to the user; its only results are that
// file and its end.
class UpdateChecker {
public:
    explicit UpdateChecker(QString serverHost);

    // Runs the whole check for the command line's arguments (the program's name not included).
    void run(const QStringList& arguments);

private:
    void askAndSave();
    QString askServer() const;
    void saveAnswer(const QString& answer) const;

    QString m_serverHost;
    QString m_programFileName;
    QString m_exchangeFilePath;
};

} // namespace zorvik
