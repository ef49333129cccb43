#pragma once
// Group ids for tests of a program installed set-group-id. Changes follow the system's
// rule for an ordinary process (each new id must be one of the current three), and
// folders can be made reachable only with the games group (kept under another name while
// it is not held) or only without it: a call that runs on the wrong side finds nothing.
#include "win32/registry/group_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

class FakeGroupIds : public win32::registry::GroupIds {
public:
    // A process started with these groups; the saved one is the effective one, as after exec.
    FakeGroupIds(gid_t real, gid_t effective)
        : real_(real), effective_(effective), saved_(effective), games_(effective),
          previous_(win32::registry::ReplaceGroupIdsForTesting(this))
    {
    }
    ~FakeGroupIds() override
    {
        win32::registry::ReplaceGroupIdsForTesting(previous_);
        Hide(false); // every folder back under its own name
    }

    bool refuse_changes = false;  // every change fails
    bool refuse_lowering = false; // only going back to the real group fails
    int raises = 0;               // times the games group became the effective one

    bool Get(gid_t& real, gid_t& effective, gid_t& saved) override
    {
        real = real_;
        effective = effective_;
        saved = saved_;
        return true;
    }
    bool SetForProcess(gid_t real, gid_t effective, gid_t saved) override
    {
        if (refuse_changes || !Allowed(real) || !Allowed(effective) || !Allowed(saved)) return false;
        real_ = real;
        saved_ = saved;
        Effective(effective);
        return true;
    }
    bool SetThreadEffective(gid_t effective) override
    {
        if (refuse_changes || (refuse_lowering && effective != games_) || !Allowed(effective)) return false;
        Effective(effective);
        return true;
    }

    bool Held() const { return effective_ == games_ && real_ != games_; }
    gid_t effective() const { return effective_; }
    gid_t saved() const { return saved_; }

    // `folder` can be reached only while the games group is held / only while it is not.
    void GroupOnly(const std::filesystem::path& folder) { Guard(folder, true); }
    void UserOnly(const std::filesystem::path& folder) { Guard(folder, false); }

private:
    struct Guarded {
        std::filesystem::path folder;
        bool group;
    };

    bool Allowed(gid_t id) const { return id == gid_t(-1) || id == real_ || id == effective_ || id == saved_; }

    void Effective(gid_t id)
    {
        if (id == gid_t(-1)) return;
        if (id == games_ && effective_ != games_) ++raises;
        effective_ = id;
        Hide(true);
    }

    static std::filesystem::path HiddenName(const std::filesystem::path& folder)
    {
        return folder.parent_path() / ("." + folder.filename().string() + ".out-of-reach");
    }

    void Guard(const std::filesystem::path& folder, bool group)
    {
        guarded_.push_back({folder, group});
        Hide(true);
    }

    // Puts every guarded folder where the current group lets it be (or everything back).
    void Hide(bool by_group)
    {
        for (const Guarded& g : guarded_) {
            bool reachable = !by_group || g.group == Held();
            std::filesystem::path from = reachable ? HiddenName(g.folder) : g.folder;
            std::filesystem::path to = reachable ? g.folder : HiddenName(g.folder);
            std::error_code ec;
            if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
            EXPECT_FALSE(ec) << from << " -> " << to << ": " << ec.message();
        }
    }

    gid_t real_, effective_, saved_, games_;
    win32::registry::GroupIds* previous_;
    std::vector<Guarded> guarded_;
};
