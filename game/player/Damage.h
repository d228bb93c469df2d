#pragma once
// A hit waiting on a character's damage queue. It is applied at the queue's next update
// and never twice.
class CharacterController;

class Damage {
public:
    virtual ~Damage() = default;
    bool IsExecuted() const { return _isExecuted; }
    void SetIsExecuted(bool executed) { _isExecuted = executed; }
    virtual void UpdateDamage(CharacterController& character) = 0;

protected:
    Damage() = default;

private:
    bool _isExecuted = false;
};

// Takes a number of lives at once; lives may go below 0.
class InstantDamage final : public Damage {
public:
    explicit InstantDamage(int damage) : _damage(damage) {}
    int GetDamage() const { return _damage; }
    void SetDamage(int damage) { _damage = damage; }
    void UpdateDamage(CharacterController& character) override;

private:
    int _damage = 0;
};
