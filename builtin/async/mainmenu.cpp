/*
 * Runs a menu job on text: the parameter is deserialized, the function called with this worker,
 * and its result serialized.
 */
#include "builtin/async/mainmenu.h"

#include "builtin/common/serialize.h"

namespace keldra {

MenuWorker::MenuWorker(const Host& host, const MenuNetwork& online) : Environment(host), network(online) {
  log.info("Initializing asynchronous environment");
}

std::string MenuWorker::job_processor(JobFunction function, std::string_view serialized_param) {
  // Kept in a variable, because its arena holds the value's tables during the call.
  const Document parameter = deserialize(serialized_param);
  return serialize(function(*this, parameter.value).value);
}

}  // namespace keldra
