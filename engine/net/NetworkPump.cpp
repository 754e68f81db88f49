/*
 * Forwards each frame start to one poll of the shared client.
 */
#include "engine/net/NetworkPump.h"

#include "engine/net/HttpClient.h"

namespace engine {

void NetworkPump::BeginFrame() {
  HttpClient::Shared().Poll();
}

}  // namespace engine
