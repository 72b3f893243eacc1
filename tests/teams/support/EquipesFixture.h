#pragma once

#include "BancoDeTeste.h"

// A small database with the team tables and every table that refers to a
// team, with the church's root team and the session of the logged user at a
// fixed file-server time.
class EquipesFixture : public BancoDeTeste
{
public:
    EquipesFixture();

    // A team row as the program writes it; returns its code.
    int addEquipe(const QString &nome, int codPai, const QString &tipo = QStringLiteral("M"),
                  const QString &ativa = QStringLiteral("S"));
    int addPessoa(const QString &nome);
    int addFuncao(const QString &nome);
    void addMembro(int codEquipe, int codPessoa, const QVariant &codFuncao = QVariant());

    int igreja = 0;
};
