#pragma once
// The manager of the loading screen's promotion strip: made on first use as "LoadingCPManager",
// kept across engine scene loads, for the whole run. DoInit asks the maker's server for the list
// of promoted apps once (no retry); an answer with a body, an error status included, is parsed,
// while a failed connection, a time-out, an oversized answer or a cancel only logs. Once the list
// is parsed the manager is ready and OnReady is raised, once. An empty or unreadable answer leaves
// it never ready: the strip keeps its scene pictures.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/promo/crosspromo/LoadingCPDataItem.h"

namespace tt {

class LoadingCpManager : public eng::Behaviour {
public:
    static constexpr const char* kObjectName = "LoadingCPManager";

    // The run's manager, made (with its object) when there is none yet.
    static LoadingCpManager* Instance();
    // The run's manager if one has been made, without making one.
    static LoadingCpManager* Existing();

    // The list's URL for this app and platform; empty (logged) when no host is set.
    static std::string ServerUrl();

    // Starts loading the list; called once by the start-up, after CPManager's (later calls do
    // nothing).
    virtual void DoInit();
    bool inited() const { return inited_; }
    bool Ready() const { return ready_; }
    eng::Event<> OnReady;
    // The promoted apps in the order of the answer.
    std::vector<std::shared_ptr<LoadingCPDataItem>> list;

    void Parse(const std::string& data);

    void awake() override;

private:
    eng::Task LoadList(std::string url);

    bool inited_ = false;
    bool ready_ = false;
};

}  // namespace tt
