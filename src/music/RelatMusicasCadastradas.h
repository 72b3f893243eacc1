#pragma once

#include <functional>

class JetConnection;
class MessageService;
class QDialog;
class QWidget;
class TMainSettings;

// "Relatórios" > "Músicas (Cadastro)" > "Músicas Cadastradas": reads the
// songs again and previews their listing, from where it is printed; with
// no song the user is told there is nothing to list.
class RelatMusicasCadastradas
{
public:
    // Shows a modal window and answers its result.
    using Executor = std::function<int(QDialog &)>;

    RelatMusicasCadastradas(JetConnection &db, const TMainSettings &settings, MessageService &mensagens,
                            Executor executa);

    void Executa(QWidget *parent) const;

private:
    JetConnection &m_db;
    const TMainSettings &m_settings;
    MessageService &m_mensagens;
    Executor m_executa;
};
