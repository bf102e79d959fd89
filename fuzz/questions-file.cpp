// Any bytes as a questions file: the reader answers a Bank or none, and never more.
#include "bank/bank.h"
#include "base/verify.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<Bank> bank = Bank::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (bank) {
        // What the app asks of a bank as it starts.
        for (const Question& question : bank->questions)
            VERIFY(bank->question(question.id));
        bank->liveTopics();
        bank->liveLessons();
    }
    return 0;
}
