#pragma once
// The desktop side of one "Java" class: its static methods and fields and its constructor. A
// stand-in class registers itself with the JavaBridge under the Java class name.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/JavaInstance.h"

namespace eng {

class JavaClassStandIn {
public:
    explicit JavaClassStandIn(std::string className) : className_(std::move(className)) {}
    virtual ~JavaClassStandIn() = default;
    const std::string& className() const { return className_; }

    virtual JavaValue callStatic(const std::string& method, const JavaArgs& args);
    virtual JavaValue getStatic(const std::string& field);
    virtual void setStatic(const std::string& field, const JavaValue& value);
    // `new` with arguments; classes without a public constructor throw.
    virtual std::shared_ptr<JavaInstance> construct(const JavaArgs& args);

    // What the app asked of this class and its objects, one line per call ("showUC", "logEvent x"),
    // for tests and the log. Safe from any thread.
    std::vector<std::string> calls() const;
    void record(std::string call);

protected:
    [[noreturn]] void noSuchMember(const std::string& what, const std::string& name) const;

private:
    std::string className_;
    mutable std::mutex callsMutex_;
    std::vector<std::string> calls_;
};

}  // namespace eng
