#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <array>

class JetConnection;

// The candidates of the team-inclusion dialog (person-and-qualification
// pairs, or persons alone) and the row filter its check boxes make.
class FiltroCandidatos
{
public:
    // The qualification kinds of the kind check list, by position
    // ("Administrativa" first, "Outras Funções" last).
    static constexpr std::array<int, 29> kTiposPorPosicao = {11, 15, 19, 24, 13, 27, 18, 21, 10, 12, 28, 20, 16, 26, 25,
                                                             7,  23, 14, 4,  17, 1,  3,  2,  8,  29, 22, 5,  6,  9};

    struct Opcoes
    {
        bool mostrarApenas = false;
        std::array<bool, 29> marcados{};  // by position in the kind list
        bool fisica = true;               // "P. Física"; unticked: organisations alone
        bool filtraFaixa = false;
        int idadeInicial = 0;
        int idadeFinal = 0;
        QString sexos = QStringLiteral("MF");  // the accepted sex letters
    };

    struct Candidato
    {
        int codParticipante = 0;
        int codFuncao = 0;  // 0 in the list of persons
        QString nomeParticipante, nomeFuncao;
        QDate dataNasc;
        QString sexo, tipoPessoa;
        int tipoFuncao = 0;
    };

    // Every (person, qualification held) pair, by person's then qualification's
    // name; with `inicio`, only those of the people whose name begins with it
    // (without regard to case, accents kept).
    static QVector<Candidato> Pares(JetConnection &db, const QString &inicio = QString());
    // Every person, by name; with `inicio`, those whose name begins with it.
    static QVector<Candidato> Pessoas(JetConnection &db, const QString &inicio = QString());

    static bool PassaPar(const Candidato &c, const Opcoes &o, const QDate &hoje);
    static bool PassaPessoa(const Candidato &c, const Opcoes &o, const QDate &hoje);
    // Whether the kind is ticked in the list.
    static bool TipoMarcado(int tipoFuncao, const Opcoes &o);
};
