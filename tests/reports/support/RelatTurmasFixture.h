#pragma once

#include "BancoDeTeste.h"

#include <QDate>
#include <QString>

// A class and a cell over March and April 2026. The class "Jovens" meets on
// Sundays (five in March, four in April) and was called "Adolescentes"
// before: Rui left it then (a leaving history item under the old name). Two
// members share the name João Silva; Paulo teaches; Vera visits. The cell
// "Casa de Oração" meets on Wednesdays.
class RelatTurmasFixture : public BancoDeTeste
{
public:
    enum Pessoa { Ana = 101, Joao = 102, Joao2 = 103, Paulo = 104, Vera = 105, Rui = 106, Lia = 107 };
    static constexpr int kJovens = 10;
    static constexpr int kAdultos = 11;
    static constexpr int kEscola = 5;
    static constexpr int kCelula = 20;
    static constexpr int kProfessor = 30;
    static constexpr int kLider = 31;
    static constexpr int kSaidaDeTurma = 40;

    RelatTurmasFixture();

    static QDate marco(int dia) { return QDate(2026, 3, dia); }
    static QDate abril(int dia) { return QDate(2026, 4, dia); }

    void pessoa(int codigo, const QString &nome, const QString &vinculo, const QDate &nascimento = QDate());
    void equipe(int codigo, const QString &nome, const QString &tipo, int pai, const QString &diaDaSemana = QString());
    void membro(int equipe, int pessoa, int funcao = 0);
    // A present row (or absent when presente is "N") with its marks.
    void presenca(int equipe, int pessoa, const QDate &dia, const QString &tipo = QStringLiteral("M"),
                  const QString &pontual = QStringLiteral("S"), const QString &biblia = QStringLiteral("S"),
                  const QString &licao = QStringLiteral("S"), const QString &presente = QStringLiteral("S"));
    void historico(int pessoa, int tipo, const QString &complemento, const QString &complemento2 = QString());
};
