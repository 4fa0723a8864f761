#pragma once

#include "MinisignKeys.h"

#include <QTemporaryDir>

#include <optional>

namespace zorvik::testing {

// The maker's key pair and a stranger's, made by the real minisign tool in a folder of their own.
// A test case makes them once, in initTestCase, and signs with them in every row.
class SigningKeys {
public:
    // Empty when both pairs are made, else why they are not.
    QByteArray make()
    {
        if (!MinisignKeys::toolAvailable())
            return MinisignKeys::kToolMissing;
        if (!m_folder.isValid())
            return "no folder for the keys: " + m_folder.errorString().toUtf8();
        m_maker.emplace(m_folder.path(), QStringLiteral("maker"));
        m_other.emplace(m_folder.path(), QStringLiteral("other"));
        if (!m_maker->ok() || !m_other->ok())
            return "minisign made no key pair";
        return {};
    }

    const MinisignKeys& maker() const { return *m_maker; }
    const MinisignKeys& other() const { return *m_other; }

private:
    QTemporaryDir m_folder;
    std::optional<MinisignKeys> m_maker;
    std::optional<MinisignKeys> m_other;
};

} // namespace zorvik::testing
