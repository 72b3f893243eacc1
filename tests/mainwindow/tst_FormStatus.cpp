/*
 * Runs an entity editor, a navigation tree and the state protocol against fake records, a fake
 * host and scripted dialogs, then compares what is left in all of them. Half of the tests go
 * through the editor (Novo, Altera, Salva, Cancela, Exclui); the others set a form status directly
 * and ask the protocol which moves it allows. The tree and the protocol are joined by one
 * callback, so a status change decides at once whether a selection may move. Dialog answers must
 * be queued before the call that asks for them, because the editor asks in the middle of its work.
 */
#include "support/FakeNavigation.h"

#include "mainwindow/recordstate/EntityEditor.h"
#include "mainwindow/recordstate/RecordStateProtocol.h"
#include "core/services/ScriptedMessageService.h"

#include <QSignalSpy>
#include <QTest>

// The record-state protocol walked through the theme editor's steps on a
// small themes tree: "Temas" with the themes "Louvor" and "Missões".
class tst_FormStatus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again for each data row, and cleanup after
    // it, so no test sees the tree or status left by another.
    void init();
    void cleanup();

    void insertThenSave();
    void insertThenSaveAsksForAnother();
    void insertThenCancel();
    void changeThenCancel();
    void changeThenSave();
    void saveWithNoChange();
    void deleteRefusedByUser();
    void deleteRefusedByDependant();
    void deleteDone();
    // Qt Test pairs this slot with reconcileConflict by the _data suffix; renaming one without the
    // other drops the rows.
    void reconcileConflict_data();
    void reconcileConflict();
    void failedApplyKeepsWhatWasTyped();

    void treeGuards_data();
    void treeGuards();
    void subRecordBlocksPeopleTreesOnly();
    void viewGuards();
    void expandAndCollapseGuards();
    void menusFollowStatus();
    void outlookBarFollowsDataSetState();

private:
    EntityRules regrasTema() const;
    // Positions follow the order of insertion in init: 0 is "Louvor", 1 is "Missões", and a
    // provisional node comes after them at 2. The node is looked up on each call, so the result
    // shifts after a deletion.
    NavTreeNode *tema(int i) const { return tree->Root(0)->Item(i); }

    // Members are destroyed in reverse order, so the editor goes first, before the state, record,
    // host and messages it was built with. Keep it declared last.
    ScriptedMessageService messages;
    FakeNavigationHost host;
    FakeThemeRecord record;
    std::unique_ptr<NavTreeModel> tree;
    std::unique_ptr<RecordStateProtocol> state;
    std::unique_ptr<EntityEditor> editor;
};

// Builds the rules that turn the generic editor into a theme editor. The texts are repeated
// literally in the tests, so a change here must be made there too.
EntityRules tst_FormStatus::regrasTema() const
{
    EntityRules r;
    r.kind = NodeKind::ntTema;
    // The same image index that init gives the theme nodes, so a provisional node looks like its
    // siblings; insertThenSave checks for this 3.
    r.icone = 3;
    r.pagina = QStringLiteral("Tema");
    r.permissaoIncluir = QStringLiteral("Tema - Incluir tema");
    r.legendaProvisoria = QStringLiteral("Novo Tema");
    r.statusIncluindo = QStringLiteral("Incluindo tema...");
    r.confirmaExclusao = QStringLiteral("Confirma a exclusão do tema");
    r.alteradoPorOutro = QStringLiteral("Este tema foi alterado ou excluído por outro usuário!");
    r.perguntaOutro = QStringLiteral("Deseja cadastrar um novo tema?");
    r.insercao = RecordStateProtocol::Insercao::Tema;
    // The order matters: the queries run from the top and the first one that finds rows supplies
    // the refusal message, so songs are reported before keywords.
    r.dependentes = {
        {QStringLiteral("SELECT Count(*) AS NumRec FROM MusicasXTemas WHERE Tema = :Tema"),
         QStringLiteral("Você não pode excluir este tema porque ele possui músicas relacionadas!")},
        {QStringLiteral("SELECT Count(*) AS NumRec FROM TemaXPalavraChave WHERE Tema = :Tema"),
         QStringLiteral("Você não pode excluir este tema porque ele possui palavras-chave relacionadas!")},
    };
    // The key must match the :Tema placeholder of both queries. Themes are looked up by name here,
    // not by code.
    r.parametrosDependentes = [](const TBasicNode &n) { return QVariantMap{{"Tema", n.Nome()}}; };
    return r;
}

// Rebuilds everything from scratch. The messages and the fakes are reset first because the editor,
// created last, is handed all of them.
void tst_FormStatus::init()
{
    messages.clear();
    host = FakeNavigationHost();
    record = FakeThemeRecord();
    tree = std::make_unique<NavTreeModel>(TreeId::tvTemas);
    state = std::make_unique<RecordStateProtocol>(messages);
    // The lambda reads the state member when it is called, so it consults the protocol of the
    // current test. Without this callback the tree would accept selections whatever the form
    // status is.
    tree->SetOnChanging([this](NavTreeModel &t, NavTreeNode *) { return state->PermiteMudarNo(t.Id()); });
    host.tree = tree.get();
    // Root and themes all start with code -9999, so any other code seen later must have been put
    // there by the test or by a save.
    NavTreeNode *raiz = tree->Add(nullptr, {"Temas", std::make_unique<TBasicNode>(NodeKind::ntTemas, "Temas", -9999), 27, 27, true});
    for (const char *nome : {"Louvor", "Missões"})
        tree->Add(raiz, {nome, std::make_unique<TTema>(NodeKind::ntTema, nome, -9999), 3, 3, true});
    editor = std::make_unique<EntityEditor>(*state, host, messages, record, regrasTema());
}

void tst_FormStatus::cleanup()
{
    // Catches a dialog that silently stopped appearing: a test that queued an answer fails if the
    // editor never asked the question.
    QVERIFY2(!messages.pendingAnswers(), "an answer was scripted but never asked for");
}

void tst_FormStatus::insertThenSave()
{
    tree->Select(tree->Root(0));
    QSignalSpy status(state.get(), &RecordStateProtocol::formStatusChanged);
    editor->Novo();

    // Novo passes through two statuses. It first enters stCriandoNo, which still lets the
    // selection move to the new node, and only then stIncluindo, which locks it. Going straight to
    // stIncluindo would make the tree refuse that selection.
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).at(0).toInt(), int(stCriandoNo));
    QCOMPARE(state->FormStatus(), quint8(stIncluindo));
    QCOMPARE(state->StatusText(), QStringLiteral("Incluindo tema..."));
    QVERIFY(state->Incluindo(RecordStateProtocol::Insercao::Tema));
    NavTreeNode *provisorio = tree->Selected();
    QCOMPARE(provisorio->Parent(), tree->Root(0));
    // Index 2 means the node was appended after the two existing themes.
    QCOMPARE(provisorio->Index(), 2);
    QCOMPARE(provisorio->Text(), QStringLiteral("Novo Tema"));
    QCOMPARE(provisorio->Data()->Codigo(), -9999);
    QCOMPARE(provisorio->Data()->NodeType(), quint8(NodeKind::ntTema));
    // State image 1 marks the node being edited; it returns to -1 once the edit ends.
    QCOMPARE(provisorio->StateIndex(), 1);
    QCOMPARE(provisorio->ImageIndex(), 3);
    QCOMPARE(host.paginas, QStringList{"Tema"});
    // Selecting the provisional node must not reach the host as an ordinary navigation, since
    // there is no stored record to show for it yet.
    QVERIFY(host.despachos.isEmpty());

    record.nome = QStringLiteral("Adoração");
    // Answers the "another theme?" question that Salva asks after the record has been stored.
    messages.answerDialog(MessageService::mrNo);
    QVERIFY(editor->Salva());
    // Validation comes before Post, and ApplyUpdates comes last, so an invalid record never gets
    // as far as being written.
    QCOMPARE(record.passos, (QStringList{"Append", "Valida", "Post", "ApplyUpdates"}));
    QCOMPARE(provisorio->Text(), QStringLiteral("Adoração"));
    QCOMPARE(provisorio->Data()->Nome(), QStringLiteral("Adoração"));
    // The provisional -9999 is replaced by the code the record has after the save. It is the same
    // node object, updated in place, not a new one.
    QCOMPARE(provisorio->Data()->Codigo(), 100);
    QCOMPARE(provisorio->StateIndex(), -1);
    QVERIFY(provisorio->HasChildren());
    QCOMPARE(tree->Selected(), provisorio);
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
    QVERIFY(state->StatusText().isEmpty());
    QCOMPARE(messages.lastText(), QStringLiteral("Deseja cadastrar um novo tema?"));
    QVERIFY(!state->Incluindo(RecordStateProtocol::Insercao::Tema));
}

void tst_FormStatus::insertThenSaveAsksForAnother()
{
    // Starts from a theme instead of the root, so a new theme must find its parent by itself and
    // not just use the selected node.
    tree->Select(tema(0));
    editor->Novo();
    record.nome = QStringLiteral("Adoração");
    messages.answerDialog(MessageService::mrYes);
    QVERIFY(editor->Salva());
    // Yes: a new provisional node under the tree's first node, and the loop goes on.
    QCOMPARE(state->FormStatus(), quint8(stIncluindo));
    QCOMPARE(tree->Selected()->Parent(), tree->FirstNode());
    QCOMPARE(tree->Selected()->Text(), QStringLiteral("Novo Tema"));
    QVERIFY(state->Incluindo(RecordStateProtocol::Insercao::Tema));

    record.nome = QStringLiteral("Ceia");
    messages.answerDialog(MessageService::mrNo);
    QVERIFY(editor->Salva());
    // The question comes once per saved insertion: Yes after "Adoração" and No after "Ceia" make
    // two.
    QCOMPARE(messages.texts().count(QStringLiteral("Deseja cadastrar um novo tema?")), 2);
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
}

void tst_FormStatus::insertThenCancel()
{
    tree->Select(tree->Root(0));
    editor->Novo();
    record.nome = QStringLiteral("Rascunho");
    editor->Cancela();

    // The provisional third node is gone and the selection is back on the root, where the
    // insertion began. The host is then sent the root's kind so that its page is shown again.
    QCOMPARE(tree->Root(0)->Count(), 2);
    QCOMPARE(tree->Selected(), tree->Root(0));
    QCOMPARE(host.despachos.last(), int(NodeKind::ntTemas));
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
    QVERIFY(!state->Incluindo(RecordStateProtocol::Insercao::Tema));
    QVERIFY(!record.passos.contains("Post"));
}

void tst_FormStatus::changeThenCancel()
{
    // The fake record is given the node's name by hand, so that Altera starts from a value that
    // Cancela can bring back.
    record.nome = QStringLiteral("Louvor");
    tree->Select(tema(0));
    editor->Altera();
    QCOMPARE(state->FormStatus(), quint8(stAlterando));
    QCOMPARE(tema(0)->StateIndex(), 1);
    record.nome = QStringLiteral("Louvores");
    editor->Cancela();

    QCOMPARE(tree->Root(0)->Count(), 2);
    QCOMPARE(tema(0)->Text(), QStringLiteral("Louvor"));
    QCOMPARE(tema(0)->StateIndex(), -1);
    QCOMPARE(tree->Selected(), tema(0));
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
    // Cancelling restores the record as well as the tree: "Louvores" was typed, yet "Louvor" is
    // back.
    QCOMPARE(record.nome, QStringLiteral("Louvor"));
}

void tst_FormStatus::changeThenSave()
{
    record.nome = QStringLiteral("Louvor");
    record.codigo = 7;
    tree->Select(tema(0));
    editor->Altera();
    record.nome = QStringLiteral("Louvores");
    QVERIFY(editor->Salva());
    QCOMPARE(tema(0)->Text(), QStringLiteral("Louvores"));
    // The caption and the name held by the node's data are separate values, and both have to
    // follow the save.
    QCOMPARE(tema(0)->Data()->Nome(), QStringLiteral("Louvores"));
    QCOMPARE(tema(0)->StateIndex(), -1);
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
    QVERIFY(messages.entries().isEmpty());  // a change never asks for another
}

void tst_FormStatus::saveWithNoChange()
{
    record.nome = QStringLiteral("Louvor");
    tree->Select(tema(0));
    editor->Altera();
    QVERIFY(editor->Salva());
    // With nothing typed, Salva still validates but then cancels the edit in place of posting it.
    // It counts as a success, so the form goes back to browsing.
    QCOMPARE(record.passos, (QStringList{"Edit", "Valida", "Cancel"}));
    QCOMPARE(tema(0)->StateIndex(), -1);
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
}

void tst_FormStatus::deleteRefusedByUser()
{
    tree->Select(tema(1));
    state->SetStatusText(QStringLiteral("Excluindo..."));
    messages.answerDialog(MessageService::mrNo);
    QVERIFY(!editor->Exclui());
    // The editor builds the question from the rule's text, the node's name in quotes and a
    // question mark.
    QCOMPARE(messages.lastText(), QStringLiteral("Confirma a exclusão do tema \"Missões\"?"));
    // The user is asked before any dependant is counted, so a No costs no query. The status text
    // set by the caller is cleared all the same.
    QVERIFY(host.contagens.isEmpty());
    QVERIFY(state->StatusText().isEmpty());
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
    QCOMPARE(tree->Root(0)->Count(), 2);
}

void tst_FormStatus::deleteRefusedByDependant()
{
    tree->Select(tema(1));
    // Makes the fake host report dependants for whichever query it gets, so the first of the two
    // rules already refuses.
    host.possuiFilhos = true;
    messages.answerDialog(MessageService::mrYes);
    QVERIFY(!editor->Exclui());
    QCOMPARE(host.contagens.size(), 1);  // stops at the first dependant found
    QCOMPARE(messages.lastText(),
             QStringLiteral("Você não pode excluir este tema porque ele possui músicas relacionadas!"));
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
    QVERIFY(!record.passos.contains("Delete"));
    QCOMPARE(tree->Root(0)->Count(), 2);
}

void tst_FormStatus::deleteDone()
{
    tree->Select(tema(1));
    messages.answerDialog(MessageService::mrYes);
    QVERIFY(editor->Exclui());
    // Both dependant queries must come back empty before the deletion goes ahead. The selection
    // then falls to the parent, as the selected node no longer exists.
    QCOMPARE(host.contagens.size(), 2);
    QCOMPARE(tree->Root(0)->Count(), 1);
    QCOMPARE(tree->Selected(), tree->Root(0));
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
}

void tst_FormStatus::reconcileConflict_data()
{
    QTest::addColumn<bool>("insercao");
    QTest::newRow("change") << false;
    QTest::newRow("insertion") << true;
}

// Both rows must end alike, though by different routes: the insertion loses its provisional node,
// while the change keeps its node with the old caption. Either way the theme count is 2 and the
// root is selected.
void tst_FormStatus::reconcileConflict()
{
    QFETCH(bool, insercao);
    record.nome = QStringLiteral("Louvor");
    tree->Select(insercao ? tree->Root(0) : tema(0));
    insercao ? editor->Novo() : editor->Altera();
    record.nome = QStringLiteral("Louvor e Adoração");
    record.resultado = EditableRecord::ApplyResult::Conflict;
    QVERIFY(!editor->Salva());

    // The conflict is the sole message, so a failed insertion does not go on to ask for another
    // theme.
    QCOMPARE(messages.texts(), QStringList{"Este tema foi alterado ou excluído por outro usuário!"});
    QVERIFY(record.passos.contains("CancelUpdates"));
    QCOMPARE(tree->Root(0)->Count(), 2);
    QCOMPARE(tema(0)->Text(), QStringLiteral("Louvor"));
    QCOMPARE(tree->Selected(), tree->Root(0));
    // One refresh through the host, because the record on the station no longer matches the stored
    // one.
    QCOMPARE(host.atualizacoes, 1);
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
}

// Unlike a conflict, a failed write can be tried again, so the edit must stay open with its text,
// its node mark and its status.
void tst_FormStatus::failedApplyKeepsWhatWasTyped()
{
    record.nome = QStringLiteral("Louvor");
    tema(0)->Data()->SetCodigo(42);
    tree->Select(tema(0));
    editor->Altera();
    record.nome = QStringLiteral("Louvores");
    record.falha = QStringLiteral("O banco de dados está bloqueado.");
    QVERIFY(!editor->Salva());
    QVERIFY(messages.lastText().startsWith(QStringLiteral("O registro não foi salvo: O banco de dados está bloqueado.")));
    // After the failure the last step on the record puts it back into editing; otherwise the
    // second Salva would have nothing to store.
    QVERIFY(record.passos.endsWith(QStringLiteral("Retoma")));
    QCOMPARE(record.nome, QStringLiteral("Louvores"));
    QCOMPARE(tema(0)->StateIndex(), 1);
    QCOMPARE(state->FormStatus(), quint8(stAlterando));
    // Once the database answers again, the same typing is saved.
    record.falha.clear();
    QVERIFY(editor->Salva());
    QCOMPARE(tema(0)->Text(), QStringLiteral("Louvores"));
    QCOMPARE(state->FormStatus(), quint8(stNavegando));
}

void tst_FormStatus::treeGuards_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("permite");
    QTest::newRow("browsing") << int(stNavegando) << true;
    QTest::newRow("inserting") << int(stIncluindo) << false;
    // The one status besides browsing that allows a move, because the editor itself must select
    // the node it has just created.
    QTest::newRow("creating node") << int(stCriandoNo) << true;
    QTest::newRow("changing") << int(stAlterando) << false;
    QTest::newRow("deleting") << int(stExcluindo) << false;
    QTest::newRow("loan being changed") << int(stAlterandoItem) << false;
}

void tst_FormStatus::treeGuards()
{
    QFETCH(int, status);
    QFETCH(bool, permite);
    // Select before setting the status: in a locked status the guard would refuse this first
    // selection too.
    tree->Select(tema(0));
    state->SetFormStatus(quint8(status));
    QCOMPARE(tree->Select(tema(1)), permite);
    QCOMPARE(tree->Selected(), permite ? tema(1) : tema(0));
    // The form status locks the trees as a whole, not only the one being edited, so each tree id
    // must give the same answer.
    for (int t = 0; t < kNumArvores; ++t)
        QCOMPARE(state->PermiteMudarNo(TreeId(t)), permite);
}

void tst_FormStatus::subRecordBlocksPeopleTreesOnly()
{
    bool historicoEmEdicao = true;
    // The callback is consulted at every check, which is why flipping the local variable below is
    // enough to unlock the people trees.
    state->SetSubRegistroEmEdicao([&] { return historicoEmEdicao; });
    QVERIFY(!state->PermiteMudarNo(TreeId::tvParticipantes));
    QVERIFY(!state->PermiteMudarNo(TreeId::tvRede));
    QVERIFY(state->PermiteMudarNo(TreeId::tvTemas));
    QVERIFY(state->PermiteMudarNo(TreeId::tvFuncoes));
    QVERIFY(!state->PermiteSairDaVisao());
    historicoEmEdicao = false;
    QVERIFY(state->PermiteMudarNo(TreeId::tvParticipantes));

    int salvouAula = 0;
    // PermiteMudarNo is not a pure question for tvEquipes: it runs this callback first, so asking
    // has a side effect.
    state->SetAntesDeMudarEquipe([&] { ++salvouAula; });
    QVERIFY(state->PermiteMudarNo(TreeId::tvEquipes));
    QCOMPARE(salvouAula, 1);
}

// Both guards are silent when they allow the move and explain themselves when they refuse, each
// with its own wording.
void tst_FormStatus::viewGuards()
{
    QVERIFY(state->PermiteSairDaVisao());
    QVERIFY(state->PermiteMudarDeVisao());
    QVERIFY(messages.entries().isEmpty());
    state->SetFormStatus(stAlterando);
    QVERIFY(!state->PermiteSairDaVisao());
    QCOMPARE(messages.lastText(), QStringLiteral("Você só poderá sair desta visão após salvar ou "
                                                 "cancelar a inclusão/alteração do registro corrente!"));
    QVERIFY(!state->PermiteMudarDeVisao());
    QCOMPARE(messages.lastText(), QStringLiteral("Você só poderá mudar de visão após salvar ou "
                                                 "cancelar a inclusão/alteração do registro corrente!"));
}

void tst_FormStatus::expandAndCollapseGuards()
{
    for (quint8 s : {stIncluindo, stCriandoNo, stAlterando}) {
        state->SetFormStatus(s);
        QVERIFY(!state->PermiteExpandir());
    }
    state->SetFormStatus(stExcluindo);
    QVERIFY(state->PermiteExpandir());
    // While deleting, collapsing is refused for the themes tree but allowed for tvRede, so this
    // guard depends on the tree as well as on the status.
    QVERIFY(!state->PermiteRecolher(TreeId::tvTemas));
    QVERIFY(state->PermiteRecolher(TreeId::tvRede));
    state->SetFormStatus(stNavegando);
    QVERIFY(state->PermiteRecolher(TreeId::tvTemas));
}

void tst_FormStatus::menusFollowStatus()
{
    QSignalSpy menus(state.get(), &RecordStateProtocol::menusHabilitados);
    state->SetStatusText(QStringLiteral("Incluindo tema..."));
    // Walks the non-browsing statuses by number. Each must disable the menus and leave the status
    // text alone; only the return to browsing clears it.
    for (quint8 s = 1; s <= 8; ++s) {
        state->SetFormStatus(s);
        QCOMPARE(menus.takeLast().at(0).toBool(), false);
        QCOMPARE(state->StatusText(), QStringLiteral("Incluindo tema..."));
    }
    state->SetFormStatus(stNavegando);
    QCOMPARE(menus.takeLast().at(0).toBool(), true);
    QVERIFY(state->StatusText().isEmpty());
}

void tst_FormStatus::outlookBarFollowsDataSetState()
{
    QSignalSpy spy(state.get(), &RecordStateProtocol::outlookBarHabilitadoChanged);
    state->ChangeDBState(DataSetState::dsEdit);
    QVERIFY(!state->OutlookBarHabilitado());
    state->ChangeDBState(DataSetState::dsInsert);
    state->ChangeDBState(DataSetState::dsBrowse);
    QVERIFY(state->OutlookBarHabilitado());
    state->ChangeDBState(DataSetState::dsInactive);
    // Four state changes give two signals: dsEdit disables and dsBrowse enables, while dsInsert
    // and dsInactive leave the value as it was.
    QCOMPARE(spy.count(), 2);
}

QTEST_GUILESS_MAIN(tst_FormStatus)
#include "tst_FormStatus.moc"
