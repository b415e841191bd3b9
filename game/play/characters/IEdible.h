#pragma once
// What a mouth needs of the food it eats, declared here so that the slots need not know the food
// types built on them: whether the food comes home after being eaten, and the food's own step
// when a mouth has taken it. Food implements it; a mouth finds it on the item's object.
namespace tt {

class Vessel;

class IEdible {
public:
    virtual ~IEdible() = default;
    // Comes back home after a mouth has eaten it (otherwise it leaves the room).
    virtual bool RebuildsAfterEating() const = 0;
    // A mouth ate it.
    virtual void EatFoodCall(Vessel* target) = 0;
};

}  // namespace tt
