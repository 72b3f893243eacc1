/*
 * Makes a user wait longer after each round of wrong passwords. RegistraRodada raises the stored
 * count and stores the end of the wait, which Ate reads back. Encerra deletes both, so the next
 * round counts as the first again.
 */
#include "core/security/EsperaDeAcesso.h"

#include "core/settings/IniFile.h"
#include "core/settings/SharedSettings.h"

#include <algorithm>

namespace {

const QString kSecaoAte = QString::fromLatin1(SharedKeys::EsperaDeAcesso);
const QString kSecaoRodadas = QString::fromLatin1(SharedKeys::RodadasDeAcesso);

// Rounds up, so the wait is never cut short: 10:07:20 gives 10:08, while 10:07:00 stays.
QDateTime minutoCheio(const QDateTime &value)
{
    const QTime t = value.time();
    const QDateTime cheio(value.date(), QTime(t.hour(), t.minute()), value.timeSpec());
    return cheio == value ? cheio : cheio.addSecs(60);
}

} // namespace

int EsperaDeAcesso::Minutos(int rodada)
{
    int minutos = kPrimeiraEsperaMinutos;
    // Round 1 gives 5 minutes, round 2 gives 10, round 9 gives 1280; round 10 would give 2560 and
    // is held at 1440. Stopping at the limit also keeps a high count from overflowing.
    for (int r = 1; r < rodada && minutos < kMaiorEsperaMinutos; ++r)
        minutos *= 2;
    return std::min(minutos, kMaiorEsperaMinutos);
}

QDateTime EsperaDeAcesso::Ate(const QString &userName, const QDateTime &agora) const
{
    const QDateTime ate = m_shared.ReadDateTime(kSecaoAte, userName, QDateTime());
    return ate.isValid() && agora < ate ? ate : QDateTime();
}

QDateTime EsperaDeAcesso::RegistraRodada(const QString &userName, const QDateTime &agora)
{
    const int rodada = m_shared.ReadInteger(kSecaoRodadas, userName, 0) + 1;
    const QDateTime ate = minutoCheio(agora.addSecs(qint64(Minutos(rodada)) * 60));
    try {
        m_shared.WriteInteger(kSecaoRodadas, userName, rodada);
        m_shared.WriteDateTime(kSecaoAte, userName, ate);
    } catch (const IniFileError &) {
    }
    return ate;
}

void EsperaDeAcesso::Encerra(const QString &userName)
{
    // Spares the shared settings a write when there is nothing to end.
    if (!m_shared.ValueExists(kSecaoRodadas, userName) && !m_shared.ValueExists(kSecaoAte, userName))
        return;
    try {
        m_shared.DeleteKey(kSecaoRodadas, userName);
        m_shared.DeleteKey(kSecaoAte, userName);
    } catch (const IniFileError &) {
        // The rounds go on counting; the next successful login tries again.
    }
}
