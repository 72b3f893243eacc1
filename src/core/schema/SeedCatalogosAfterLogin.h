#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The catalogue rows that the steps after the login insert or change.
class SeedCatalogosAfterLogin
{
public:
    struct TipoRelacionamento
    {
        int codigo;
        QString origemM, origemF, destinoM, destinoF;
        QString tipo;
        int numSeq;
    };
    struct FaixaEtaria
    {
        QString nome;
        int inicio, fim;
    };
    struct TipoEvento
    {
        QString nome;
        QString semanal;
        QString diaDaSemana; // empty for none
        int hora;
        QString duracao;
    };
    struct TipoHistorico
    {
        QString nome;
        QString nomeComp1, nomeComp2; // empty for none
        QString tipoComp1, tipoComp2;
    };
    struct Complementos
    {
        int codigo;
        QString nomeComp1, nomeComp2;
        QString tipoComp1, tipoComp2;
    };
    struct CodigoNome
    {
        QString codigo; // a letter or a number, as the table keys it
        QString nome;
    };
    // The four automatic history types of a team type; each cell lists the
    // names the type may carry, the current one first.
    struct HistoricoDoTipoEquipe
    {
        QString tipoEquipe;
        QStringList inicioSemFuncao, inicioComFuncao, fimSemFuncao, fimComFuncao;
    };
    struct TipoTarefa
    {
        int codigo;
        QString nome;
        int grupo;
    };
    struct Cenario
    {
        int codigo;
        QString nome, detalhes, tabela;
    };

    static const QVector<TipoRelacionamento> &TiposRelacionamento();
    static TipoRelacionamento Associa();
    static const QVector<FaixaEtaria> &FaixasEtarias();
    static const QVector<TipoEvento> &TiposEvento2100();

    static const QVector<Complementos> &ComplementosStep30();
    static const QVector<TipoHistorico> &TiposHistoricoStep30();
    static const QVector<TipoHistorico> &TiposHistoricoStep307();
    static const QVector<TipoHistorico> &TiposHistoricoStep3071();
    static const QVector<TipoHistorico> &TiposHistoricoStep3072();
    static const QVector<HistoricoDoTipoEquipe> &HistoricoDosTiposEquipe();
    static const QVector<HistoricoDoTipoEquipe> &HistoricoDoTipoEquipeW();

    static const QVector<CodigoNome> &TiposEquipeStep30();
    static const QVector<CodigoNome> &TiposEquipeStep305();
    static const QVector<CodigoNome> &TiposEquipeStep307();

    static const QVector<CodigoNome> &GruposTarefa();
    static const QVector<TipoTarefa> &TiposTarefa();
    static const QVector<CodigoNome> &TiposNumericos();
    static const QVector<CodigoNome> &JustificativasFalta();

    // Resource groups step 305 adds; a group renamed later by step 3081
    // counts as present under its new name.
    static const QVector<QStringList> &GruposRecursoStep305();
    static const QStringList &InstrumentosMusicais();
    static const QStringList &AcessoriosMusicais();

    static const QStringList &FormasPagtoStep3072();
    static const QStringList &FormasPagtoStep308();
    static const QVector<Cenario> &Cenarios();

    // The history type a class records when a student leaves, as the
    // setting of the Bible school names it.
    static QString SaidaDeTreinamento();
};
