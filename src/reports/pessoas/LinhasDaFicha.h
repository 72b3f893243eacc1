#pragma once

#include "reports/pessoas/SecaoDaFicha.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>

#include <array>

class JetConnection;
class JetRecordset;
class TMainSettings;

// The text lines of the personal data sheets: for each ticked section that
// has something for the person, its title, its lines (each cut at 200
// characters) and an empty line. The sections of all the people chosen are
// read with one statement a section for some hundreds of people, not one a
// person; the annotations are the logged user's own.
class LinhasDaFicha
{
public:
    static constexpr int kTamanhoDaLinha = 200;

    LinhasDaFicha(JetConnection &db, const TMainSettings &settings, const QString &usuario, const QDate &hoje);

    void Carrega(const QList<int> &codigos, const SecaoDaFicha::Marcadas &marcadas);
    // The lines of one person of those read, sections in print order.
    QStringList Descreve(int codigo) const;

private:
    struct Leitura
    {
        const JetRecordset &rs;
        int linha;
        QString Texto(const char *coluna) const;
        QDate Data(const char *coluna) const;
    };
    using Formata = QStringList (LinhasDaFicha::*)(const Leitura &) const;
    struct Definicao
    {
        SecaoDaFicha::Secao secao;
        const char *sql; // %1: the people's codes
        Formata formata;
    };
    static const Definicao kDefinicoes[SecaoDaFicha::Quantas];

    void carregaSecao(const Definicao &d, const QString &codigos);
    QString idade(const QDate &nascimento) const;
    QStringList identificacao(const Leitura &l) const;
    QStringList endereco(const Leitura &l) const;
    QStringList contato(const Leitura &l) const;
    QStringList origem(const Leitura &l) const;
    QStringList observacoes(const Leitura &l) const;
    QStringList anotacoes(const Leitura &l) const;
    QStringList movimentacao(const Leitura &l) const;
    QStringList familia(const Leitura &l) const;
    QStringList historico(const Leitura &l) const;
    QStringList integracao(const Leitura &l) const;
    QStringList qualificacao(const Leitura &l) const;

    JetConnection &m_db;
    const TMainSettings &m_settings;
    QString m_usuario;
    QDate m_hoje;
    // The lines of each section, by person.
    std::array<QHash<int, QStringList>, SecaoDaFicha::Quantas> m_linhas;
};
