#pragma once

#include "teams/InclusaoEmAulaOuEntidade.h"

#include <QDialog>

class JetConnection;
class MessageService;
class QCheckBox;
class QListWidget;

// "Escolha de Equipes": the teams chosen from the list of active teams
// (multi-select with Ctrl or Shift, optionally only teams of the ticked
// types) into which "OK" puts the person without function, skipping the
// teams the person is in already, in one transaction; without a person it
// only chooses, for the other subsystems' links.
class TfrmEscolheEquipes : public QDialog
{
    Q_OBJECT

public:
    TfrmEscolheEquipes(JetConnection &db, MessageService &messages, QWidget *parent = nullptr);

    // The person whose teams grow.
    void SetPessoa(int pessoa) { m_pessoa = pessoa; }

    QListWidget *Equipes() const { return m_equipes; }
    QListWidget *Tipos() const { return m_tipos; }
    QCheckBox *DoTipo() const { return m_doTipo; }

    void Carrega();
    void MarcaTipos(bool marca);
    // Only the performing types ticked, and "Equipes do tipo" with them.
    void MarcaTiposQueSeApresentam();
    QList<int> Selecionadas() const;
    // With no person, "OK" only closes: the caller writes what was chosen.
    void Ok();

private:
    JetConnection &m_db;
    InclusaoEmAulaOuEntidade m_inclusao;
    int m_pessoa = 0;
    QListWidget *m_equipes = nullptr;
    QListWidget *m_tipos = nullptr;
    QCheckBox *m_doTipo = nullptr;
};
