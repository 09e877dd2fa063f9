#pragma once

#include "lobby/upgrade/price_tag.h"

namespace lobby {

// What tells the cats' two upgrades apart.
struct CatUpgradeKind {
    int priceIndex;
    // The unit whose unlock opens it.
    int neededUnit;
    int (UserData::*getLevel)() const;
    void (UserData::*setLevel)(int);
    QUEST_TYPE quest;
    const char* valueTerm;
    const char* adLabel;
    const char* event;

    int Level() const { return (User().*getLevel)(); }
    bool IsMaxed() const { return Level() >= Const::UPGRADE_STAT_MAX_LV; }
    // Of the next level.
    LargeNumber Price() const;
};

extern const CatUpgradeKind CAT_HP_UPGRADE;
extern const CatUpgradeKind CAT_ATK_UPGRADE;

// The upgrade menu's row for one of them. The second level can be had for an ad.
class CatUpgradeRow {
public:
    explicit CatUpgradeRow(const CatUpgradeKind& kind) : _kind(kind) {}

    // Takes the nodes whose names are the prefix and Lock, Text, UpgradeText, UpgradeIcon and UpgradeBtn.
    void Bind(Binder& binder, const std::string& prefix);
    void Refresh(const Sprite* coinIcon, const Sprite* adIcon);

    const CatUpgradeKind& Kind() const { return _kind; }
    // As of the last refresh, so that a press does what the button shows.
    bool IsAdAvailable() const { return _isAdAvailable; }

private:
    const CatUpgradeKind& _kind;
    Ref<Node> _lock;
    Ref<Text> _text;
    Ref<Text> _upgradeText;
    Ref<Image> _upgradeIcon;
    Ref<DefaultButton> _upgradeBtn;
    bool _isAdAvailable = false;
};

}  // namespace lobby
