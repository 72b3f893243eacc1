#pragma once

#include <QString>

struct UpgradeContext;
class StepSql;

// Step 30, the large step of the classes, cells, tasks and numbers by period.
class StepsAfterLogin30
{
public:
    static void Versao30(UpgradeContext &ctx);
    // After the commit: the template files it loaded are not needed again.
    static void ApagaModelosCarregados(UpgradeContext &ctx);

    // The five lines of a person's mailing label.
    static QString Etiqueta(const QString &nome, const QString &endereco, const QString &numero,
                            const QString &complemento, const QString &bairro, const QString &cidade,
                            const QString &uf, const QString &cep);

private:
    static void schema(StepSql &sql);
    static void chefesDeFamilia(StepSql &sql);
    static void pessoasEEquipes(StepSql &sql);
    static void catalogos(StepSql &sql);
    static void funcoes(StepSql &sql);
    static void permissoes(StepSql &sql);
    static void etiquetas(StepSql &sql);
};
