#pragma once

#include "reports/pessoas/RelatorioDePessoas.h"

// The internal admissions and dismissals of the chosen people, by
// direction (each on its own pages) and movement type, counted. A
// direction other than admission is a dismissal. The movement type, the
// directions ticked, the age band and the period (its last day whole)
// narrow the rows.
class TrelMovimentos : public RelatorioDePessoas
{
public:
    struct Escolhas
    {
        bool filtraTipo = false;
        QString tipo;                           // the movement type's name, as the frame shows it
        QString sentidos = QStringLiteral("AD"); // "A" admissions, "D" dismissals
    };

    TrelMovimentos(JetConnection &db, const QString &admissao, const QString &demissao)
        : RelatorioDePessoas(db), m_admissao(admissao), m_demissao(demissao)
    {
    }

    void SetEscolhas(const Escolhas &escolhas) { m_escolhas = escolhas; }
    QString Titulo() const override { return m_titulo; }

protected:
    QString Base() const override;
    QString Extra() const override;
    QString Ordem(const ParametrosRelatPessoas &parametros) const override;
    bool Aceita(const QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Calcula(QVariantMap &linha, const ParametrosRelatPessoas &parametros) const override;
    void Prepara(const ParametrosRelatPessoas &parametros) override;
    bool Paisagem() const override { return false; }
    void Monta(Relatorio &relatorio) const override;

private:
    static bool admissao(const QVariantMap &linha);

    QString m_admissao;
    QString m_demissao;
    Escolhas m_escolhas;
    QString m_titulo;
};
