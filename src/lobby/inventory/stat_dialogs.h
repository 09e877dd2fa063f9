#pragma once

#include "lobby/prelude.h"
#include "model/tables/rows.h"
#include "platform/ui/text.h"
#include "shell/dialogs/base_dialog.h"

// The dialogs that total the bonuses of what the player owns.
namespace lobby {

// The five lines of the stats that items raise.
class StatTotalsDialog : public BaseDialog {
protected:
    void Bind(Binder& binder) override;
    void ShowTotals(std::string (*describe)(STAT_TYPE));

private:
    Ref<Text> statAtkText;
    Ref<Text> statHpText;
    Ref<Text> statBaseHpText;
    Ref<Text> statCpsText;
    Ref<Text> statCoinText;
};

class StatInfoDialog : public StatTotalsDialog {
public:
    void SetCard();
    void SetSkill();
    static std::string GetCardDesc(STAT_TYPE type);
    static std::string GetSkillDesc(STAT_TYPE type);
};

// What the worn pieces give the hero, above what all owned pieces give everyone.
class HeroInfoDialog : public StatTotalsDialog {
public:
    static std::string GetEquipStatDesc(const EquipmentData& data);
    static std::string GetSubStatDesc(STAT_TYPE type);

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    Ref<Text> equipStatText;
};

// A line for each stat that research raises. Its template needs a line for every stat.
class ResearchStatInfoDialog : public BaseDialog {
public:
    static std::string GetSubStatDesc(STAT_TYPE type);

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    std::vector<Ref<Text>> statTextList;
};

}  // namespace lobby
