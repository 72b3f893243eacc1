#pragma once

#include "mainwindow/dispatch/HomeListRequest.h"

// What the roots of the teams, suppliers and affiliates trees list on the
// home page: the organisation chart's first level, the teams outside it,
// the supplier groups and the church's affiliated organisations.
class ListasDasRaizes
{
public:
    // The code under which the church's affiliates hang, and "Outras Equipes"' code.
    static constexpr int kRaizDaRede = -9999;
    static constexpr int kOutrasEquipes = -9998;

    // The church root's active child teams, under "<church> -  Organograma".
    static HomeListRequest Organograma(const QString &nomeIgreja, int codIgreja);
    // Every team under "Outras Equipes", active or not.
    static HomeListRequest OutrasEquipes();
    static HomeListRequest Fornecedores(int codRaiz);
    // The birth-date column of this list is its foundation date.
    static HomeListRequest Rede();
    static QString ColunaFundacao() { return QStringLiteral("Fundação"); }

private:
    static HomeListRequest equipes(const QString &titulo, const QString &condicao, int pai);
};
