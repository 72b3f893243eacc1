#pragma once

#include <QLineEdit>
#include <QString>

class TdmEquipes;

// A date of the team record typed as "dd/mm/aaaa" (a class's start and end,
// a cell's creation and extinction): what is typed goes into the field while
// the record is edited or inserted, an emptied box clears the date, and a
// text that is no date gives the box back the stored date, so that the user
// sees it was not taken.
class CaixaDeDataEquipe : public QLineEdit
{
    Q_OBJECT

public:
    CaixaDeDataEquipe(TdmEquipes &dm, const QString &nome, const QString &campo, QWidget *parent = nullptr);

    // The record's date, or nothing when no record is shown.
    void Mostra(bool registro);

private:
    // terminou: the user left the box; a text that is no date is then given up.
    void digitada(bool terminou);

    TdmEquipes &m_dm;
    QString m_campo;
    bool m_carregando = false;
};
