#pragma once

#include "1_foundation/ui/AbstractDisplayableHandle.h"

#include "1_foundation/engine/Subscription.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace Velmora::UI {

// One state for the handles of many views (every cell of a grid): the first member to start
// showing or hiding from a settled group carries the group into that transition, the group
// settles when all members agree, and any other disagreement leaves it unknown. The group shares
// ownership of its members.
class DisplayableHandleMany : public AbstractDisplayableHandle {
public:
    using Member = std::shared_ptr<AbstractDisplayableHandle>;

    Engine::Event<AbstractDisplayableHandle&> OnHandleAdded;

    std::size_t Count() const { return members.size(); }
    void AddHandle(std::initializer_list<Member> handles);
    void RemoveHandle(std::initializer_list<Member> handles);
    void AddHandle(const Member& handle) { AddHandle({handle}); }
    void RemoveHandle(const Member& handle) { RemoveHandle({handle}); }
    // Removes every member, last first; the group keeps its state.
    void Clear();

    // Only a group without members is driven directly; with members these report and do nothing.
    void InstantShow() override;
    void InstantHide() override;

    std::string ToString() const override;
    std::string ToDetailedString(int depth) const override;

protected:
    const char* ClassName() const override { return "DisplayableHandleMany"; }

private:
    struct Entry {
        Member handle;
        Engine::Subscription subscription;
    };
    void Follow(const AbstractDisplayableHandle& changed);
    bool Consistent() const;

    std::vector<Entry> members;
};

}  // namespace Velmora::UI
