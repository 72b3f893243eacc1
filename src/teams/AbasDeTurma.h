#pragma once

#include "teams/CadastrosDaTurma.h"
#include "teams/PresencaDaTurma.h"
#include "teams/TfraAulasTurma.h"

#include <QObject>

class PaginaEquipe;
class TdmEquipes;
class TfraAvaliacaoAlunos;
class TfraBibliografiaTurma;
class TfraCaixasPreRequisitos;
class TfraDiasTurma;
class TfraHistoricoCelula;
class TfraLocalCelula;
class TfraPreRequisitosTurma;
class TMainSettings;
class TSessao;

// The class and cell tabs of a team page: fills them with their frames and
// shows the selected team in them whenever the page loads another one.
class AbasDeTurma : public QObject
{
    Q_OBJECT

public:
    AbasDeTurma(PaginaEquipe &pagina, TdmEquipes &dm, TSessao &sessao, const TMainSettings &settings,
                TfraAulasTurma::IncluiLideranca incluiLideranca, CadastrosDaTurma::Abre abreCadastro = {});

    TfraAulasTurma *Aulas() const { return m_aulas; }
    // A register was changed from the menu: the lists offer its rows again.
    void AtualizaCadastros();

private:
    void mostra();
    PresencaDaTurma::Turma turma() const;

    PaginaEquipe &m_pagina;
    TdmEquipes &m_dm;
    TfraDiasTurma *m_dias = nullptr;
    TfraPreRequisitosTurma *m_pre = nullptr;
    TfraBibliografiaTurma *m_bib = nullptr;
    TfraAulasTurma *m_aulas = nullptr;
    TfraAvaliacaoAlunos *m_avaliacao = nullptr;
    TfraHistoricoCelula *m_historico = nullptr;
    TfraLocalCelula *m_local = nullptr;
    TfraCaixasPreRequisitos *m_caixas = nullptr;
    PresencaDaTurma::Turma m_mostrada;
    QString m_tipo;
};
