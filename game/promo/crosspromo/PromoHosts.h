#pragma once
// Where the promotion pages fetch from: the host of each of the maker's promotion servers, read
// from the identifier settings (shipped empty, so nothing is requested), or the promotion demo
// server of the desktop program, which points every host at itself for one run.
#include <string>

namespace tt {

enum class PromoHost { CrossPromo, LoadingStrip, MoreApps, Feed };

class PromoHosts {
public:
    // The host for `which` with its scheme and no trailing slash; empty when there is none.
    static std::string Host(PromoHost which);
    // Every host becomes `baseUrl` ("http://127.0.0.1:PORT") for the running engine; empty undoes it.
    static void SetDemoServer(std::string baseUrl);
    static std::string DemoServer();
    // Host plus path and query, or empty (with one log line naming `what`) when there is no host.
    static std::string Url(PromoHost which, const std::string& pathAndQuery, const std::string& what);
};

}  // namespace tt
