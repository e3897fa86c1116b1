// The common set-up of the application object's tests: a recording host for prompts and
// settings, recording services and view, and a scratch folder.
#pragma once

#include "ide/document/testing/null_document_host.h"
#include "ide/app/quillo_app.h"
#include "ide/app/testing/open_recorder.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/editor/testing/fake_host.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace q3v::ide::app::testing {

struct OpenFixture : ::testing::Test {
    ide::testing::RecordingHost host;
    NullDocumentHost docHost;
    CallLog log;
    RecordingServices services{log};
    RecordingView view{log};
    CQuilloApp app{host, host, services};
    ide::testing::ScratchDir dir;
    std::vector<std::unique_ptr<CQuilloDoc>> docs;

    CQuilloDoc& NewDoc() {
        docs.push_back(std::make_unique<CQuilloDoc>(host, host, docHost));
        return *docs.back();
    }
    // A registered document of the path, modified or not.
    CQuilloDoc& OpenDoc(const std::string& path, bool modified = false) {
        CQuilloDoc& d = NewDoc();
        d.GetBuffer()->SetPathName(path);
        if (modified) d.GetBuffer()->SetModified();
        app.RegisterDocument(d);
        return d;
    }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string p = dir / name;
        ide::testing::WriteFile(p, bytes);
        return p;
    }
};

} // namespace q3v::ide::app::testing
