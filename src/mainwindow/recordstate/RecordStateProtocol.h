#pragma once

#include "mainwindow/navigation/TreeId.h"
#include "mainwindow/recordstate/TFormStatus.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <array>
#include <functional>

class JetDataset;
class MessageService;
class NavigationHost;

// The editing state of the main window (FormStatus) and the rules that keep
// trees, pages and views still while a record is being inserted or changed.
// Every editing data module reports to it; the window follows its signals
// (menus, outlook bar, status bar).
class RecordStateProtocol : public QObject
{
    Q_OBJECT

public:
    // The entities whose "Novo" may ask to register another one.
    enum class Insercao { Pessoa, Funcao, Tema, PalavraChave, Musica, TipoEvento, TipoRecurso };

    explicit RecordStateProtocol(MessageService &messages, QObject *parent = nullptr);

    quint8 FormStatus() const { return m_formStatus; }
    // Stores the state; the menus that would leave the record follow it and
    // the status bar text is cleared when browsing again.
    void SetFormStatus(quint8 status);
    bool Navegando() const { return m_formStatus == stNavegando; }
    // A record is being inserted, its node created, or changed (1 to 3).
    bool EditandoRegistro() const;

    // The state of an editing data source: the outlook bar is usable only
    // while it is inactive or browsing.
    void ChangeDBState(DataSetState state);
    bool OutlookBarHabilitado() const { return m_outlookEnabled; }
    // An editing dataset reports every change of its state to ChangeDBState.
    void AcompanhaDataset(JetDataset &dataset);

    // The status bar's simple text ("Incluindo tema..." and the like).
    void SetStatusText(const QString &text);
    const QString &StatusText() const { return m_statusText; }

    bool Incluindo(Insercao entidade) const { return m_incluindo.at(size_t(entidade)); }
    void SetIncluindo(Insercao entidade, bool value) { m_incluindo.at(size_t(entidade)) = value; }
    bool IncluindoPessoa() const { return Incluindo(Insercao::Pessoa); }
    void SetIncluindoPessoa(bool value) { SetIncluindo(Insercao::Pessoa, value); }
    void SetIncluindoFuncao(bool value) { SetIncluindo(Insercao::Funcao, value); }
    void SetIncluindoTema(bool value) { SetIncluindo(Insercao::Tema, value); }
    void SetIncluindoPalavraChave(bool value) { SetIncluindo(Insercao::PalavraChave, value); }
    void SetIncluindoMusica(bool value) { SetIncluindo(Insercao::Musica, value); }
    void SetIncluindoTipoEvento(bool value) { SetIncluindo(Insercao::TipoEvento, value); }
    void SetIncluindoTipoRecurso(bool value) { SetIncluindo(Insercao::TipoRecurso, value); }

    // Songs joined or left the event since its last save (IncluiuOuExcluioMusicasNoEvento,
    // kept by event): its next save offers to put them in order.
    bool IncluiuOuExcluioMusicasNoEvento(int codEvento) const { return m_musicasMudadas.contains(codEvento); }
    void SetIncluiuOuExcluioMusicasNoEvento(int codEvento, bool value)
    {
        if (value)
            m_musicasMudadas.insert(codEvento);
        else
            m_musicasMudadas.remove(codEvento);
    }

    // The people module tells whether a person's history item or membership
    // movement is being edited; unset until that module exists.
    void SetSubRegistroEmEdicao(std::function<bool()> probe) { m_subRegistro = std::move(probe); }
    bool SubRegistroEmEdicao() const { return m_subRegistro && m_subRegistro(); }
    // The teams module saves a class-meeting row being edited before the
    // teams tree moves.
    void SetAntesDeMudarEquipe(std::function<void()> hook) { m_antesDeMudarEquipe = std::move(hook); }

    // Guards of the trees and views.
    bool PermiteMudarNo(TreeId tree) const;
    bool PermiteRecolher(TreeId tree) const;
    bool PermiteExpandir() const { return !EditandoRegistro(); }
    // Leaving the current view (outlook bar page or button); tells the user why not.
    bool PermiteSairDaVisao() const;
    // Choosing a view from the "Visões" menu; tells the user why not.
    bool PermiteMudarDeVisao() const;

    // Deletes the provisional node selected in the active tree, returns to
    // browsing and shows the parent's page or list again.
    void CancelaInclusaoNo(NavigationHost &host);

signals:
    void formStatusChanged(quint8 status);
    // The utilities, reports, charts, views and file menus, the finance
    // commands and the class approval are usable only while browsing.
    void menusHabilitados(bool enabled);
    void outlookBarHabilitadoChanged(bool enabled);
    void statusTextChanged(const QString &text);

private:
    bool recusaVisao(const QString &mensagem) const;

    MessageService &m_messages;
    quint8 m_formStatus = stNavegando;
    bool m_outlookEnabled = true;
    QString m_statusText;
    std::array<bool, 7> m_incluindo{};
    QSet<int> m_musicasMudadas;
    std::function<bool()> m_subRegistro;
    std::function<void()> m_antesDeMudarEquipe;
};
