#pragma once
// What the pieces and the floor registries need of the decoration panel, which builds on them:
// its delete tool and its room-full sign. The panel binds itself as the implementation
// (`Binding<IFurniturePanel>`); with no panel, pieces have no delete tool and the sign is skipped.
namespace tt {

class FurnitureDel;

class IFurniturePanel {
public:
    virtual ~IFurniturePanel() = default;
    virtual FurnitureDel* DeleteTool() = 0;
    // The room-full sign in place of the items, or the items again.
    virtual void SetRoomFull(bool full) = 0;
};

}  // namespace tt
