#pragma once

#include "Expected.h"
#include "UpdateServices.h"

#include <memory>

namespace zorvik::update {

// Loads the update module `moduleFile` and gives its entry, the services for the build's update
// server (updateServerHost()). The module keeps them until the program ends. A module that is
// missing, damaged or made for another Qt or another version of the program is a UserError.
Expected<std::shared_ptr<UpdateServices>> loadUpdateServices(const QString& moduleFile);

} // namespace zorvik::update
