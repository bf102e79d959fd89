// Taking new questions into use.
#include "practice.h"

void Practice::refreshBank()
{
}

void Practice::refreshNow()
{
}

void Practice::closeRefresh()
{
    setRefreshing(std::nullopt);
}

std::optional<QString> Practice::use(const Bank& bank)
{
    checkNewTopics(bank);
    setBank(bank);
    if (loadError_)
        assign(loadError_, std::optional<QString>(), &Practice::loadErrorChanged);
    if (!round_)
        begin(pickNext(std::nullopt), false);
    else
        save();
    return std::nullopt;
}
