#pragma once

#include <QDateTime>
#include <QString>

class IniFile;

// The wait that stands in for blocking the last user who can administer
// security: each round of three wrong passwords refuses his login for a
// while, twice as long as the round before, so that guessing stays slow and
// the office keeps a way in. The rounds and the end of the wait are kept in
// the shared settings by login name, so that neither a restart nor another
// station shortens them; a successful login ends them.
class EsperaDeAcesso
{
public:
    static constexpr int kPrimeiraEsperaMinutos = 5;
    static constexpr int kMaiorEsperaMinutos = 24 * 60;

    explicit EsperaDeAcesso(IniFile &shared) : m_shared(shared) {}

    // The minutes of a round's wait (rounds count from 1).
    static int Minutos(int rodada);
    // When the user may try again; invalid when he need not wait.
    QDateTime Ate(const QString &userName, const QDateTime &agora) const;
    // Another round of wrong passwords: the wait begins now and ends on a
    // whole minute. Returns its end. Where the shared settings cannot be
    // written nothing is kept (the program ends after the round anyway).
    QDateTime RegistraRodada(const QString &userName, const QDateTime &agora);
    void Encerra(const QString &userName);

private:
    IniFile &m_shared;
};
