#pragma once

class JetConnection;

// The one way code opens a transaction on the connection: begun when the
// guard is made, rolled back when it goes out of scope unless Commit was
// called. A guard made while another is open on the same connection is a
// savepoint inside it, so a failure costs only what the inner guard did.
//
//     JetTransaction transaction(db);
//     db.Execute(...);
//     transaction.Commit();
class JetTransaction
{
public:
    explicit JetTransaction(JetConnection &db);
    ~JetTransaction();
    JetTransaction(const JetTransaction &) = delete;
    JetTransaction &operator=(const JetTransaction &) = delete;

    void Commit();
    // Undoes the work now (a caller that must report before leaving scope).
    void Rollback();
    bool IsOpen() const { return m_open; }

    // Runs the work in a transaction of its own: committed when it returns,
    // rolled back when it throws.
    template <typename Work>
    static void Run(JetConnection &db, Work &&work)
    {
        JetTransaction transaction(db);
        work();
        transaction.Commit();
    }

private:
    JetConnection &m_db;
    int m_level;
    bool m_open = true;
};
