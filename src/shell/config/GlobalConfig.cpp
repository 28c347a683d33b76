/*
 * Turns a table of keys and texts into typed fields. InitConfig first indexes the records by key,
 * then fills the fields one after another through Number, List and ReadRange, which fetch the text
 * with GetValue and pass it, whole or split at commas, to Parse. An unknown key or a malformed
 * number ends the run at that point, so the order of the reads decides which fields are filled by
 * then. The index holds pointers into the raw records, so these must stay in place for as long as
 * GetValue is used.
 */
#include "shell/config/GlobalConfig.h"

#include <fmt/core.h>

namespace {

// Turns a percentage of the table into a fraction of 1.
constexpr float kPercent = 0.01f;
constexpr float kSecondsPerMinute = 60;

// The keys of the file.
constexpr std::string_view _ROLL_TOTAL_RATE = "transformGuest";
// Each text must equal the table's key letter for letter. A changed letter makes GetRecord fail
// and stops the load at that field.
constexpr std::string_view _PEOPLE_COME_PROB = "appearPasser";
constexpr std::string_view _PEOPLE_CLICK_COME_CD = "appearPasserCD";
constexpr std::string_view _CIRCUS_FREE_CD = "enterBuildingCD";
constexpr std::string_view _TIP_EARN_RATE = "tipsCost";
constexpr std::string_view _TIP_EARN_RATE_FEVER = "tipsAddRevelry1";
constexpr std::string_view _TIP_EARN_RATE_DOUBLE_FEVER = "tipsAddRevelry2";
constexpr std::string_view _TIP_CLICK_CD = "tipsHandCD";
constexpr std::string_view _TIP_AUTO_CD = "tipsAutoCD";
constexpr std::string_view _TIP_AUTO_CD_FEVER = "tipsAutoCDRevelry";
constexpr std::string_view _FEVER_NORMAL_APPEAR = "revelryAppear1";
constexpr std::string_view _FEVER_DOUBLE_APPEAR = "revelryAppear2";
constexpr std::string_view _AD_STAR_UP_TIME_FIRST = "AdRedueStar1";
constexpr std::string_view _AD_STAR_UP_TIME_OTHER = "AdRedueStar2";
constexpr std::string_view _AD_DEV_REDUCE_TIME_FIRST = "AdRedueDevelop1";
constexpr std::string_view _AD_DEV_REDUCE_TIME_OTHER = "AdRedueDevelop2";
constexpr std::string_view _GOLD_2_TIME = "TimeTradeMoney";
constexpr std::string_view _IDLE_MAX_TIME = "idleTime";
constexpr std::string_view _IDLE_NEED_GOLD = "idleNeedGold";
constexpr std::string_view _CHAT_EXIST_TIME = "chatExist";
constexpr std::string_view _CHAT_PASS_PROP = "chatPass";
constexpr std::string_view _CHAT_PASS_CD = "chatPassCD";
constexpr std::string_view _CHAT_QUEUE_PROP = "chatLine";
constexpr std::string_view _CHAT_QUEUE_CD = "chatLineCD";
constexpr std::string_view _CHAT_END_PROP = "chatOver";
constexpr std::string_view _CHAT_RADIO_PROP = "chatParty";
constexpr std::string_view _CHAT_RADIO_CD = "chatPartyCD";
constexpr std::string_view _IDLE_FACTOR1 = "idleMoney1";
constexpr std::string_view _IDLE_FACTOR2 = "idleMoney2";
constexpr std::string_view _FEVER_NORMAL = "revelry1";
constexpr std::string_view _FEVER_DOUBLE = "revelry2";
constexpr std::string_view _CRITICAL_TIP_BONUS_TIMES = "tipsBonus1";
constexpr std::string_view _CRITICAL_TIP_BONUS_PROPS = "tipsBonus2";
constexpr std::string_view _SATIS_RANDOM1 = "satisScope1";
constexpr std::string_view _SATIS_RANDOM2 = "satisScope2";
constexpr std::string_view _SATIS_RANDOM3 = "satisScope3";
constexpr std::string_view _SATIS_BASE = "satisBase";
constexpr std::string_view _SATIS_TIPS_PROP = "satisTips";
constexpr std::string_view _SATIS_MAIN_PROP = "satisEnter";
constexpr std::string_view _SATIS_OFFLINE_PROP = "satisOffline";
constexpr std::string_view _PAY_GOLD_FREE = "freeGold";
constexpr std::string_view _PAY_GOLD_FREE_CD = "freeGoldCD";
constexpr std::string_view _PAY_GOLD_FREE_TIMES = "freeGoldTime";
constexpr std::string_view _GOLD_EXHCNAGE_CASH = "goldTradeCash";
constexpr std::string_view _SALESMAN_CASH_FACTOR = "mangerReward";
constexpr std::string_view _SALESMAN_CASH_CD = "mangerRewardCD";
constexpr std::string_view _WISH_CASH_FACTOR = "waterReward";
constexpr std::string_view _WISH_CASH_CD = "waterRewardCD";

}  // namespace

// The one lookup behind GetValue and the error reports. The stored pointers are addresses of
// records, so nullptr can only mean that the key is absent, and Fail has to leave the function
// before the dereference.
const GlobalConfigData& GlobalConfig::GetRecord(std::string_view key) const {
    const auto* record = ValueOr(_srcMap, key, nullptr);
    if (!record) Fail(fmt::format("no record has the key \"{}\"", key));
    return *record;
}

// This and the two templates below are private and defined here, so their uses have to stay in
// this file, where the compiler can see the bodies.
template <typename T>
T GlobalConfig::Parse(std::string_view key, std::string_view text) const {
    try {
        return ParseNumber<T>(text);
    } catch (const std::invalid_argument& failure) {
        // Adds the record and the key to the bare message of the parser. The lookup succeeds,
        // because the callers took the text from the record of this same key. Exceptions of other
        // types pass through unchanged.
        Reject(GetRecord(key), fmt::format("{}: {}", key, failure.what()));
    }
}

template <typename T>
T GlobalConfig::Number(std::string_view key) const {
    return Parse<T>(key, GetValue(key));
}

template <typename T>
std::vector<T> GlobalConfig::List(std::string_view key) const {
    std::vector<T> numbers;
    // The order of the parts is kept, so "10,20,40" gives 10, 20, 40. One malformed part ends the
    // whole load, not just this list.
    for (const std::string& part : Split(GetValue(key), ',')) numbers.push_back(Parse<T>(key, part));
    return numbers;
}

void GlobalConfig::ReadRange(std::string_view key, float& min, float& max) const {
    const auto parts = Split(GetValue(key), ',');
    // With fewer than two parts, min and max keep what they held. Parts after the second are
    // ignored: "3,8,9" gives 3 and 8.
    if (parts.size() < 2) return;
    min = Parse<float>(key, parts[0]);
    max = Parse<float>(key, parts[1]);
}

void GlobalConfig::InitConfig() {
    // Without this, a repeated run would find the keys of the previous one, along with their old
    // pointers, and reject the first record as a duplicate.
    _srcMap.clear();
    for (const auto& record : _rawConfig) {
        // The loop variable has to be a reference: the address of a copy would dangle after the
        // iteration.
        if (!_srcMap.emplace(record.key, &record).second) Reject(record, "repeats the key " + record.key);
    }

    // Numbers are stored in the unit of the table unless a factor follows the read. This one
    // therefore stays a percentage, while the chat chances below become fractions.
    rollTotalRate = Number<double>(_ROLL_TOTAL_RATE);
    peopleComeProb = Number<float>(_PEOPLE_COME_PROB);
    mainBuildingCD = Number<float>(_PEOPLE_CLICK_COME_CD);
    circusFreeCD = Number<float>(_CIRCUS_FREE_CD);

    tipEarnRate = Number<double>(_TIP_EARN_RATE);
    tipEarnRateFever = Number<float>(_TIP_EARN_RATE_FEVER);
    tipEarnRateDoubleFever = Number<float>(_TIP_EARN_RATE_DOUBLE_FEVER);
    tipClickCD = Number<double>(_TIP_CLICK_CD);
    tipAutoCD = Number<float>(_TIP_AUTO_CD);
    tipAutoCDFever = Number<float>(_TIP_AUTO_CD_FEVER);
    feverNormalAppear = Number<float>(_FEVER_NORMAL_APPEAR);
    feverDoubleAppear = Number<float>(_FEVER_DOUBLE_APPEAR);

    adStarUpTimeFirst = Number<float>(_AD_STAR_UP_TIME_FIRST);
    adStarUpTimeOther = Number<float>(_AD_STAR_UP_TIME_OTHER);
    adDevUpTimeFirst = Number<float>(_AD_DEV_REDUCE_TIME_FIRST);
    adDevUpTimeOther = Number<float>(_AD_DEV_REDUCE_TIME_OTHER);
    // The table gives the price of a minute: 30 becomes 30 / 60 = 0.5 for each second.
    gold2TimeFactor = Number<float>(_GOLD_2_TIME) / kSecondsPerMinute;

    idleMaxTime = Number<float>(_IDLE_MAX_TIME);
    idleNeedGold = Number<float>(_IDLE_NEED_GOLD);

    chatShowTime = Number<float>(_CHAT_EXIST_TIME);
    // The four chat chances are percentages in the table: 25 becomes 0.25. The times beside them
    // are not scaled.
    chatPassProp = Number<float>(_CHAT_PASS_PROP) * kPercent;
    chatPassCD = Number<float>(_CHAT_PASS_CD);
    chatQueueProp = Number<float>(_CHAT_QUEUE_PROP) * kPercent;
    chatQueueCD = Number<float>(_CHAT_QUEUE_CD);
    chatEndProp = Number<float>(_CHAT_END_PROP) * kPercent;
    chatRadioProp = Number<float>(_CHAT_RADIO_PROP) * kPercent;
    chatRadioCD = Number<float>(_CHAT_RADIO_CD);

    idleFactor1 = Number<float>(_IDLE_FACTOR1);
    idleFactor2 = Number<float>(_IDLE_FACTOR2);

    feverNormalValues = List<int>(_FEVER_NORMAL);
    feverDoubleValues = List<int>(_FEVER_DOUBLE);
    // Entry n here belongs to entry n of tipProps, so the table needs both lists in the same order
    // and of equal length.
    tipTimes = List<int>(_CRITICAL_TIP_BONUS_TIMES);
    tipProps = List<double>(_CRITICAL_TIP_BONUS_PROPS);
    // Scaled with a double, since kPercent is a float and would bring its rounding error into
    // these double values.
    for (double& chance : tipProps) chance *= 0.01;

    ReadRange(_SATIS_RANDOM1, satisOnlineMinTime, satisOnlineMaxTime);
    ReadRange(_SATIS_RANDOM2, satisFeverMinTime, satisFeverMaxTime);
    ReadRange(_SATIS_RANDOM3, satisSameBuildingMinTime, satisSameBuildingMaxTime);
    satisBase = Number<int>(_SATIS_BASE);
    satisTipProp = Number<float>(_SATIS_TIPS_PROP);
    satisClickMainProp = Number<float>(_SATIS_MAIN_PROP);
    // A number of minutes, not a chance as the name of the key constant suggests, so it takes no
    // percent factor.
    satisOfflineTimeMin = Number<float>(_SATIS_OFFLINE_PROP);

    payFreeGold = Number<int>(_PAY_GOLD_FREE);
    // Parsed as a whole number and then converted. A float holds whole seconds exactly up to
    // 16,777,216.
    payFreeGoldCD = static_cast<float>(Number<int>(_PAY_GOLD_FREE_CD));
    payFreeGoldTimes = Number<int>(_PAY_GOLD_FREE_TIMES);
    goldExchangeCash = Number<double>(_GOLD_EXHCNAGE_CASH);

    salesmanReward = Number<float>(_SALESMAN_CASH_FACTOR);
    salesmanRewardCD = Number<float>(_SALESMAN_CASH_CD);
    wishReward = Number<float>(_WISH_CASH_FACTOR);
    wishRewardCD = Number<float>(_WISH_CASH_CD);
}
