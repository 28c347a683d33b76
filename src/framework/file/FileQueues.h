#pragma once

#include <deque>
#include <memory>
#include <string>

#include "framework/file/FileManager.h"
#include "framework/singleton/MonoSingleton.h"
#include "framework/timer/CoreTimeQuest.h"

/// Saves text or bytes in one update.
class FileSaveQuest : public CoreTimeQuest {
public:
    FileSaveQuest(std::string filePath, std::string content)
        : path(std::move(filePath)), fileContent(std::move(content)) {}

    void Update() override;
    bool IsCompleted() const override { return _isCompleted; }

    std::string path;
    std::string fileContent;
    Callback<FileSaveQuest&> onCompleted;

private:
    bool _isCompleted = false;
};

/// Saves an object in one update. See `FileManager::SaveObject`.
template <typename T>
class FileSaveObjectQuest : public CoreTimeQuest {
public:
    FileSaveObjectQuest(std::string filePath, T object) : path(std::move(filePath)), obj(std::move(object)) {}

    void Update() override {
        FileManager::Instance().SaveObject(path, obj);
        _isCompleted = true;
        onCompleted(*this);
    }
    bool IsCompleted() const override { return _isCompleted; }

    std::string path;
    T obj;
    Callback<FileSaveObjectQuest&> onCompleted;

private:
    bool _isCompleted = false;
};

/// Base of a read that is done a little at a time.
class FileReadTask {
public:
    virtual ~FileReadTask() = default;

    virtual void Read() {}
    virtual void Finish() { onCompleted(*this); }
    virtual bool IsCompleted() const { return false; }

    Callback<FileReadTask&> onCompleted;
};

/// Works through save quests, in order, for two milliseconds of each frame.
class FileSaveManager : public MonoSingleton<FileSaveManager> {
public:
    void Add(std::unique_ptr<CoreTimeQuest> quest) { _list.push_back(std::move(quest)); }

protected:
    void Update() override;

private:
    std::deque<std::unique_ptr<CoreTimeQuest>> _list;
};

/// Works through read tasks, in order, for two milliseconds of each frame.
class FileReadManager : public MonoSingleton<FileReadManager> {
public:
    void Add(std::unique_ptr<FileReadTask> task) { _list.push_back(std::move(task)); }

protected:
    void Update() override;

private:
    std::deque<std::unique_ptr<FileReadTask>> _list;
};
