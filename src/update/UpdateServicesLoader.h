#pragma once

#include "Expected.h"
#include "UpdateServices.h"

#include <QtPlugin>

#include <memory>

namespace zorvik::update {

// The one entry of the update module: the services for one update server.
class UpdateServicesFactory {
public:
    virtual ~UpdateServicesFactory() = default;
    virtual std::unique_ptr<UpdateServices> create(const QString& serverHost) = 0;
};

// Loads the update module `moduleFile` and makes its services for `serverHost` (host, optionally
// with ":port"). The module stays loaded until the program ends. A module that is missing, damaged
// or made for another Qt is a UserError.
Expected<std::unique_ptr<UpdateServices>> loadUpdateServices(const QString& moduleFile,
                                                             const QString& serverHost);

} // namespace zorvik::update

// Raised whenever UpdateServices or UpdateServicesFactory change, so that an old module is refused.
#define ZORVIK_UPDATE_SERVICES_IID "de.zorvik.zorvik.UpdateServicesFactory/2"
Q_DECLARE_INTERFACE(zorvik::update::UpdateServicesFactory, ZORVIK_UPDATE_SERVICES_IID)
